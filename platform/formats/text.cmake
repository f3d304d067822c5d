# Record streams, dates and times, number and composite text, Unicode helpers.
target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DateFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DateTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NrbfLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NrbfReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NrbfWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Unicode.cpp
)
