# JSON records and nodes, XML documents, zip archives and image decoding.
duoglyph_test(test_platform_formats_records
  ${CMAKE_CURRENT_LIST_DIR}/ImageDecoderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonNodeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonRecordTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XmlDocumentTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZipArchiveTest.cpp
)
# The image tests make their WebP and PNG files with the encoders.
target_link_libraries(test_platform_formats_records PRIVATE PkgConfig::WEBP SDL2_image::SDL2_image)
