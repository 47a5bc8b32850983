#include "common.h"
namespace assetgen { void drawPortfolioAssets(const Output&) {} }
