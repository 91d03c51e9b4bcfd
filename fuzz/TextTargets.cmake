# The string library's readers of outside text, one target each; seed corpora in
# corpus/<target>/. Included by the fuzz folder's CMakeLists.txt.
mirtaz_add_fuzz_target(fuzz_decode_base64
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/DecodeBase64.cpp LIBS mirtaz_text)
mirtaz_add_fuzz_target(fuzz_decode_base32
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/DecodeBase32.cpp LIBS mirtaz_text)
mirtaz_add_fuzz_target(fuzz_to_jis_text
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ToJisText.cpp LIBS mirtaz_text)
mirtaz_add_fuzz_target(fuzz_wildcard
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/Wildcard.cpp LIBS mirtaz_text)
mirtaz_add_fuzz_target(fuzz_paths
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/Paths.cpp LIBS mirtaz_text)
