# Writes the schema script into a C++ source, so the program knows the
# tables and columns of a project from the same text that builds blank.db:
#   cmake -DINPUT=schema.sql -DOUTPUT=ProjectSchemaText.cpp -P embed_schema.cmake
file(READ ${INPUT} text)
set(source "// Made at build time from store/schema.sql: do not edit.\n#include \"store/ProjectSchema.h\"\n\nconst char* ProjectSchema::SchemaSql()\n{\n    return R\"periodix_schema(${text})periodix_schema\";\n}\n")
file(WRITE ${OUTPUT}.new "${source}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
