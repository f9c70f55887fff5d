// Shows that the public header is valid C and that its plain entry points link from C.
#include "pq_setting.h"

int request_from_c(chromatix_params* image, char* name_copy) {
    char name[PQ_NAME_SIZE];
    if (getPqSetting("preview", name, "k412", image, getPqSettingSize()) != 0) {
        return -1;
    }
    return getPqSettingString(name, name_copy);
}
