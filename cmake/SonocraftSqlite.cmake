# SQLite with page encryption (SQLite3 Multiple Ciphers), fetched by
# scripts/fetch-sqlite.sh. It is the only SQLite linked into the process.
set(SONOCRAFT_SQLITE_DIR "${PROJECT_SOURCE_DIR}/third_party/sqlite3mc")
if(NOT EXISTS "${SONOCRAFT_SQLITE_DIR}/sqlite3.c")
  message(FATAL_ERROR "SQLite amalgamation missing: run scripts/install-deps.sh")
endif()

find_package(Threads REQUIRED)
add_library(sonocraft_sqlite STATIC "${SONOCRAFT_SQLITE_DIR}/sqlite3.c")
target_include_directories(sonocraft_sqlite SYSTEM PUBLIC "${SONOCRAFT_SQLITE_DIR}")
target_compile_definitions(sonocraft_sqlite
  PUBLIC  SQLITE_HAS_CODEC=1
  PRIVATE SQLITE_THREADSAFE=1 SQLITE_DEFAULT_FOREIGN_KEYS=1 SQLITE_OMIT_LOAD_EXTENSION=1 SQLITE_DQS=0)
target_compile_options(sonocraft_sqlite PRIVATE -w)
sonocraft_third_party_sanitizers(sonocraft_sqlite)
target_link_libraries(sonocraft_sqlite PUBLIC Threads::Threads ${CMAKE_DL_LIBS} m)
