#include "common.h"
namespace assetgen { void drawMaterialAssets(const Output&) {} }
