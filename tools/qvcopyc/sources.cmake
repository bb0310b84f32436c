# The sources of the copybook compiler, shared by its host build (the tool the build runs) and its
# cross build (the library its tests link): its own, and the runtime's unpacker of definition
# images, which its check of a panel's image reads with. Both link the copybook format's library
# (floor/copybook) for the lines, tokens and values.
set(QVCOPYC_SOURCES
  ${QV_ROOT}/runtime/records/definition_packing.cpp
  ${QV_ROOT}/tools/qvcopyc/area_values.cpp
  ${QV_ROOT}/tools/qvcopyc/compiled_output.cpp
  ${QV_ROOT}/tools/qvcopyc/image_check.cpp
  ${QV_ROOT}/tools/qvcopyc/item_layout.cpp
  ${QV_ROOT}/tools/qvcopyc/item_reading.cpp)
