// Entry point of loopsurf.
#include "main_atan_zOgonem_zOrientacja_Varen130715.h"

int main() {
    return 0;
}
