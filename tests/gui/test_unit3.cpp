#include <QtTest>

class Test_unit3 : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Test_unit3)
#include "test_unit3.moc"
