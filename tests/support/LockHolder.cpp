// A second program on a project, for the tests of a project in use
// elsewhere: takes the project's lock, says "locked" (or "refused"), and
// holds it until its input closes. Given "--file" first, it takes a lock on
// exactly the file named, as Qt takes the take-over file beside a lock.
#include "store/ProjectLock.h"

#include <QCoreApplication>
#include <QLockFile>

#include <iostream>
#include <string>

namespace {

void waitForInputToClose()
{
    std::string line;
    std::getline(std::cin, line);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--file") {
        QLockFile file(QString::fromLocal8Bit(argv[2]));
        std::cout << (file.tryLock(0) ? "locked" : "refused") << std::endl;
        waitForInputToClose();
        return 0;
    }
    if (argc != 2) return 2;
    const ProjectLock lock(QString::fromLocal8Bit(argv[1]));
    std::cout << (lock.Status() == ProjectLock::State::Held ? "locked" : "refused") << std::endl;
    waitForInputToClose();
    return 0;
}
