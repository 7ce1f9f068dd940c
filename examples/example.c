/* Computes e^x in the three single-precision tiers, then handles a warning. */
#include <nuxka.h>

#include <float.h>
#include <stdio.h>

enum { count = 4 };

static void print(const char* label, const float* values) {
    printf("%-4s", label);
    for (int i = 0; i < count; ++i) printf(" %15.9g", values[i]);
    printf("\n");
}

int main(void) {
    float x[count] = {-1.5F, 0.25F, 1.0F, 10.0F};
    float y[count];

    printf("nuxka %s\n", nuxkaGetLibVersion()->versionText);
    print("x", x);
    if (nuxsExp_32f_A11(x, y, count) != statusOk) return 1;
    print("A11", y);
    if (nuxsExp_32f_A21(x, y, count) != statusOk) return 1;
    print("A21", y);
    if (nuxsExp_32f_A24(x, y, count) != statusOk) return 1;
    print("A24", y);

    /* A positive status is a warning: every element is still computed. A negative one means that none was. */
    x[2] = 100.0F;
    const NuxStatus status = nuxsExp_32f_A24(x, y, count);
    if (status < 0) return 1;
    if (status == statusOverflow) {
        for (int i = 0; i < count; ++i) {
            if (y[i] > FLT_MAX) printf("warning: e^%g is too large for a float, and came back as %g\n", x[i], y[i]);
        }
    }
    return 0;
}
