#include <QtTest>

class Test_shell : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Test_shell)
#include "test_shell.moc"
