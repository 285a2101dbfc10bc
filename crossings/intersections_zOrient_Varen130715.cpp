// Crossings of the tails through the surface.
#include "intersections_zOrient_Varen130715.h"
