#pragma once

#include "Measure.h"
#include "valueObjects/Row.h"

// Pending punch items with all 26 fields filled.
Rows samplePunchItems(int count);

Comparison storeRead();
Comparison storeWrite();

Comparison startup();
Comparison startupMemory();
Comparison navigationMemory();
Comparison listOpen();

Comparison queueDrain();
Comparison pictureSave();
Comparison pictureStall();
