/* The engine's public header and library, used from plain C. */
#include "vtutils.h"

#include <stdio.h>
#include <string.h>

int main(void)
{
    const char *message = GetLastVTErrorMessage();
    if (GetLastVTError() != 0 || message == NULL || message[0] == '\0') {
        fprintf(stderr, "unexpected state at load\n");
        return 1;
    }
    /* Without DbiInit the database cannot be opened: a failure, not a crash. */
    if (RunScript(0, 0, "missing.rsql", "NO-SUCH-ALIAS", "", "") != -100
        || GetLastVTError() != -100 || strlen(GetLastVTErrorMessage()) == 0) {
        fprintf(stderr, "RunScript did not fail cleanly\n");
        return 1;
    }
    printf("1 passed, 0 failed\n");
    return 0;
}
