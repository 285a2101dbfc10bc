// The loop polygon and the two tails, chain measures and chain smoothing.
#include "main_atan_zOgonem_zOrientacja_Varen130715.h"
