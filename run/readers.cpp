// Readers of the chain file and of the two trajectory formats, and the chain check.
#include "main_atan_zOgonem_zOrientacja_Varen130715.h"
