/* Where the checkout stands, for tests and development fallbacks.
 *
 * The absolute paths live in one generated source file rather than on every compile line, so that a second
 * checkout of the project gets the same compile lines and hits the shared compiler cache. Every target that
 * links corvala_flags sees this header through a forced include. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

const char* corvala_source_dir(void);
/* The checkout's path joined with a path inside it. The text lives as long as the process. */
const char* corvala_source_path(const char* relative);

#ifdef __cplusplus
}
#endif

#define CORVALA_SOURCE_DIR corvala_source_dir()
