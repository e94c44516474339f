#pragma once

// The estimation model: its state, option lists, conversions and calculations.
#include "model/camera_group.h"
#include "model/capacity.h"
#include "model/disk_count.h"
#include "model/estimation_state.h"
#include "model/layout_table.h"
#include "model/list_choice.h"
#include "model/number_text.h"
#include "model/option_lists.h"
#include "model/recorder_assignment.h"
#include "model/recorder_ranges.h"
#include "model/recorder_rows.h"
#include "model/site_plan.h"
#include "model/stream_figures.h"
