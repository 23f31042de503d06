/*
 * Collects the tests of one executable in a name-keyed registry filled by static initializers, and
 * main runs the single test its first argument names, passing the remaining arguments on to it.
 */
#include "test_main.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace TestMain {
namespace {

std::map<std::string, Runner>& Registry()
{
    // A function-local static exists from its first use, so registrations from other files' static
    // initializers work whatever their order.
    static std::map<std::string, Runner> tests;
    return tests;
}

// "tests/wall/scene/tst_wall_pane.cpp" names the test "wall_tst_wall_pane".
std::string TestName(const char* sourceFile)
{
    std::string path(sourceFile);
    const std::string root = "tests/";
    const size_t at = path.rfind(root);
    if (at != std::string::npos)
        path = path.substr(at + root.size());
    const size_t slash = path.find('/');
    const size_t base = path.rfind('/');
    const size_t dot = path.rfind('.');
    if (slash == std::string::npos || dot == std::string::npos || dot < base)
        return path;
    return path.substr(0, slash) + "_" + path.substr(base + 1, dot - base - 1);
}

} // namespace

bool Register(const char* sourceFile, Runner run)
{
    const std::string name = TestName(sourceFile);
    // Two source files mapping to one name would leave one test unreachable, so the program stops
    // at start-up.
    if (!Registry().emplace(name, run).second) {
        std::fprintf(stderr, "Two tests named %s\n", name.c_str());
        std::abort();
    }
    return true;
}

} // namespace TestMain

int main(int argc, char** argv)
{
    const auto& tests = TestMain::Registry();
    const auto test = argc > 1 ? tests.find(argv[1]) : tests.end();
    if (test == tests.end()) {
        std::fprintf(stderr, "Usage: %s <test> [QtTest options]\nTests:\n", argv[0]);
        for (const auto& t : tests)
            std::fprintf(stderr, "  %s\n", t.first.c_str());
        return 2;
    }
    // The test runs as if it were its own program: its name is the application's, and QtTest
    // reads the options after it.
    QCoreApplication::setApplicationName(QString::fromStdString(test->first));
    // argv[1] is left out, so the runner sees argv[0] then the QtTest options, with argc one
    // smaller and a terminating null.
    std::vector<char*> args{argv[0]};
    for (int i = 2; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    return test->second(argc - 1, args.data());
}
