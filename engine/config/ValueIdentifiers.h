// The value identifiers of the library's interface that the engine's own
// code reads and sets through the value exports: a configuration's options
// on the handle of the configuration a run works on, and the job's texts. The
// public header (engine/api/zelvalidator.h) gives the library's callers the
// same numbers under their ZEL... names; the interface checks at compile time
// that the two agree.
#pragma once

enum : int {
    VALUE_VALIDATOR_FLAGS40 = 1000,
    VALUE_OUTPUT_FLAGS40 = 1001,
    VALUE_ENTITY_FLAGS40 = 1002,
    VALUE_LOGGING_FLAGS40 = 1006,
    VALUE_COMMENT_ENABLED = 1007,
    VALUE_VALIDATOR_FLAGS40_WORD = 1008,
    VALUE_OUTPUT_FLAGS40_WORD = 1009,
    VALUE_ENTITY_FLAGS40_WORD = 1010,
    VALUE_VALIDATOR_FLAGS250 = 1021,
    VALUE_CSS_FLAGS = 1022,
    VALUE_VALIDATOR_FLAGS3 = 1035,
    VALUE_LINE_LENGTH = 4000,
    VALUE_LOG_FILE = 7008,
    VALUE_JOB_DISPLAY_NAME = 8010,
    VALUE_IS_CHECKABLE_TYPE = 21000,
    VALUE_IS_JAVASCRIPT_TYPE = 21001,
    VALUE_IS_CSS_TYPE = 21002,
};
