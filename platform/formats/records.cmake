# JSON records and nodes, XML documents, zip archives and image decoding.
target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ImageDecoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonCursor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonNode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonRecord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XmlDocument.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZipArchive.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZipWriter.cpp
)
