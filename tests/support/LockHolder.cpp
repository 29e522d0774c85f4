// A second program on a project, for the tests of a project in use
// elsewhere: takes the project's lock, says "locked" (or "refused"), and
// holds it until its input closes.
#include "store/ProjectLock.h"

#include <QCoreApplication>

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) return 2;
    const ProjectLock lock(QString::fromLocal8Bit(argv[1]));
    std::cout << (lock.Status() == ProjectLock::State::Held ? "locked" : "refused") << std::endl;
    std::string line;
    std::getline(std::cin, line);
    return 0;
}
