# Writes the build information. The hash follows the commit, so each commit counts as a new build.
execute_process(COMMAND git rev-parse HEAD OUTPUT_VARIABLE commit ERROR_QUIET)
execute_process(COMMAND git rev-list --count HEAD
    OUTPUT_VARIABLE build_number OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT build_number)
    set(build_number 0)
endif()

string(MD5 digest "${VERSION_MAJOR}.${VERSION_MINOR} ${commit}")
string(SUBSTRING ${digest} 0 8 digest)
math(EXPR hash "0x${digest} & 0x7fffffff")

file(CONFIGURE OUTPUT ${OUTPUT} CONTENT [[
{
  "_hash": "@hash@",
  "_versionMajor": "@VERSION_MAJOR@",
  "_versionMinor": "@VERSION_MINOR@",
  "_versionName": "Orvanta @VERSION_MAJOR@",
  "_versionDescription": "Home solar equipment, presented in 3D",
  "_company": "Lumarek",
  "_productName": "Orvanta",
  "_bundleIdentifier": "com.example.orvanta",
  "_buildNumber": "@build_number@"
}
]] @ONLY)
