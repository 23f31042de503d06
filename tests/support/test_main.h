#pragma once

// The tests of one folder share an executable; each test class stays a test of its own, run
// alone in a process of its own: the executable's first argument names it, as CTest does
// ("<folder>_tst_<unit>"), and the rest goes to QtTest. OMNILO_TEST_MAIN and its two forms
// stand where QtTest's own main macros would, with the same application object.

#include <QApplication>
#include <QtTest>

namespace TestMain {

using Runner = int (*)(int argc, char** argv);

// Registers the test of the source file (tests/<folder>/[<sub>/]tst_<unit>.cpp).
bool Register(const char* sourceFile, Runner run);

template <class TestObject>
int RunWithApplication(int argc, char** argv)
{
    QTest::Internal::callInitMain<TestObject>();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestObject tc;
    return QTest::qExec(&tc, argc, argv);
}

template <class TestObject>
int RunWithCoreApplication(int argc, char** argv)
{
    QTest::Internal::callInitMain<TestObject>();
    QCoreApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestObject tc;
    return QTest::qExec(&tc, argc, argv);
}

template <class TestObject>
int RunWithoutApplication(int argc, char** argv)
{
    QTest::Internal::callInitMain<TestObject>();
    TestObject tc;
    return QTest::qExec(&tc, argc, argv);
}

} // namespace TestMain

#define OMNILO_TEST_CAT2(a, b) a##b
#define OMNILO_TEST_CAT(a, b) OMNILO_TEST_CAT2(a, b)
#define OMNILO_TEST_REGISTER(TestObject, runner)                                              \
    static const bool OMNILO_TEST_CAT(omnilo_test_registered_, __COUNTER__) =                 \
        TestMain::Register(__FILE__, &TestMain::runner<TestObject>);

#define OMNILO_TEST_MAIN(TestObject) OMNILO_TEST_REGISTER(TestObject, RunWithApplication)
#define OMNILO_TEST_GUILESS_MAIN(TestObject) OMNILO_TEST_REGISTER(TestObject, RunWithCoreApplication)
#define OMNILO_TEST_APPLESS_MAIN(TestObject) OMNILO_TEST_REGISTER(TestObject, RunWithoutApplication)
