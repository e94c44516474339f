#pragma once

// Project files: a site plan written to and read from a *.sorvanta file.
#include "project/file_stamp.h"
#include "project/file_writer.h"
#include "project/price_list_object.h"
#include "project/project_file.h"
#include "project/project_reader.h"
#include "project/project_writer.h"
