#include <QtTest>

class Test_unit1 : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Test_unit1)
#include "test_unit1.moc"
