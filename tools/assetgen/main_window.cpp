#include "common.h"
namespace assetgen { void drawMainAssets(const Output&) {} }
