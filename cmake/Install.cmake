# The library, the header, the CMake package nuxka::nuxka and a pkg-config file.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/nuxka)
install(TARGETS nuxka EXPORT nuxka INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES include/nuxka.h TYPE INCLUDE)
install(EXPORT nuxka NAMESPACE nuxka:: FILE nuxkaConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(nuxkaConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/nuxkaConfigVersion.cmake DESTINATION ${package_dir})

# Paths relative to the file itself, so that the prefix may be chosen at install time.
file(RELATIVE_PATH pc_to_include ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/nuxka.pc.in nuxka.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/nuxka.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
