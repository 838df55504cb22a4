// The value identifiers of the library's interface that the engine's own
// code reads and sets through the value exports: a configuration's options
// on the handle of the configuration a run works on, and the job's texts. The
// public header (engine/api/zelvalidator.h) gives the library's callers the
// same numbers under their ZEL... names; the interface checks at compile time
// that the two agree.
#pragma once

enum : int {
    ID_CFG_VALIDATOR_FLAGS40 = 1000,
    ID_CFG_OUTPUT_FLAGS40 = 1001,
    ID_CFG_ENTITY_FLAGS40 = 1002,
    ID_CFG_LOGGING_FLAGS40 = 1006,
    ID_CFG_COMMENT_ENABLED = 1007,
    ID_CFG_VALIDATOR_FLAGS40_WORD = 1008,
    ID_CFG_OUTPUT_FLAGS40_WORD = 1009,
    ID_CFG_ENTITY_FLAGS40_WORD = 1010,
    ID_CFG_VALIDATOR_FLAGS250 = 1021,
    ID_CFG_CSS_FLAGS = 1022,
    ID_CFG_VALIDATOR_FLAGS3 = 1035,
    ID_CFG_LINE_LENGTH = 4000,
    ID_CFG_LOG_FILE = 7008,
    ID_JOB_DISPLAY_NAME = 8010,
    ID_CFG_IS_CHECKABLE_TYPE = 21000,
    ID_CFG_IS_JAVASCRIPT_TYPE = 21001,
    ID_CFG_IS_CSS_TYPE = 21002,
};
