// The version, for the record that nuxkaGetLibVersion returns and for the DLL's version resource.
#pragma once

#define NUX_FILE_VERSION 7, 0, 205, 972
#define NUX_FILE_VERSION_TEXT "7.0.205.972"
#define NUX_FILE_NAME "nuxkar4-7.0.dll"
#define NUX_VERSION_TEXT "7.0 build 205.40"
