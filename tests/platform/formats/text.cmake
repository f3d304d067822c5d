duoglyph_test(test_platform_formats_text
  ${CMAKE_CURRENT_LIST_DIR}/DateTimeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NrbfTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextFormatTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnicodeTest.cpp
)
