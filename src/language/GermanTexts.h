#pragma once

#include "TextSet.h"

// The built-in German interface texts.
TextSet germanTexts();
