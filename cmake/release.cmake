# The shipped files: a reproducible exe and the release zip.

# The linker stamps the exe with SOURCE_DATE_EPOCH, so that the same sources give the same bytes.
set_property(TARGET plotwright PROPERTY CXX_LINKER_LAUNCHER ${PROJECT_SOURCE_DIR}/scripts/source-date-epoch)

# cmake --build --preset win32 --target package: plotwright-<version>.zip and its .sha256.
add_custom_target(package
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/make-package $<TARGET_FILE:plotwright>
          ${PROJECT_BINARY_DIR}/plotwright-${PROJECT_VERSION}.zip
  DEPENDS plotwright
  COMMENT "Packing plotwright-${PROJECT_VERSION}.zip"
  VERBATIM)
