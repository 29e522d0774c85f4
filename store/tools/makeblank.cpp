// Builds the template project file from SQL scripts: makeblank OUT.db SCRIPT...
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

namespace {

std::string readFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: makeblank OUT.db SCRIPT...\n";
        return 2;
    }
    try {
        // The old output is removed first, so sqlite3_open makes a new empty file and the scripts
        // never run over tables left from an earlier build.
        std::remove(argv[1]);
        sqlite3* raw = nullptr;
        if (sqlite3_open(argv[1], &raw) != SQLITE_OK) throw std::runtime_error("cannot create output");
        std::unique_ptr<sqlite3, DbCloser> db(raw);
        for (int i = 2; i < argc; ++i) {
            char* err = nullptr;
            // Each script runs whole, in command-line order; the first failure stops the build,
            // and the engine's message is copied before it is freed.
            if (sqlite3_exec(db.get(), readFile(argv[i]).c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
                std::string msg = err ? err : "unknown error";
                sqlite3_free(err);
                throw std::runtime_error(std::string(argv[i]) + ": " + msg);
            }
        }
        // The result of compacting is not checked, so the build still exits 0 when VACUUM fails.
        sqlite3_exec(db.get(), "VACUUM;", nullptr, nullptr, nullptr);
    } catch (const std::exception& e) {
        std::cerr << "makeblank: " << e.what() << '\n';
        // The database handle is already closed here, because the try block has been left, so the
        // half-built file can be removed; usage errors exit 2 and failed builds exit 1.
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
