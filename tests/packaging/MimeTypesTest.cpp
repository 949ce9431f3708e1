/*
 * Checks that the installed MIME type list names the program's files by their content and name.
 * The data function builds rows of file name, content and expected type, reading some contents
 * from fixtures and the shipped definitions file. The test function writes each row's content
 * under its name into a temporary folder and asks QMimeDatabase what type the file has. A second
 * test checks that the listed types inherit text/plain.
 */
#include "TestFiles.h"

#include <QMimeDatabase>
#include <QTest>

// The file types as a desktop finds them, from the installed type list only
// (the test runs with that list as the one data folder besides Qt's own).
class MimeTypesTest : public QObject {
    Q_OBJECT

  private slots:
    void filesAreKnownByTheirFirstLine_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("type");
        // The folder macro is joined to the name without a separator, so it must end in one.
        const auto fixture = [](const char* name) {
            return QByteArray::fromStdString(ReadFile(std::string(VIRELDO_FIXTURES) + name));
        };
        const QByteArray definitions =
            QByteArray::fromStdString(ReadFile(std::string(VIRELDO_DATA) + "Vireldo30.df3"));
        QTest::newRow("a design without its extension")
            << "oval" << fixture("oval.tr3") << "application/x-vireldo-design";
        // An empty file leaves the extension as the only thing to go by.
        QTest::newRow("a design by its extension")
            << "new.tr3" << QByteArray() << "application/x-vireldo-design";
        QTest::newRow("a room without its extension")
            << "room" << fixture("room.rm3") << "application/x-vireldo-room";
        QTest::newRow("definitions without their extension")
            << "systems" << definitions << "application/x-vireldo-definitions";
        QTest::newRow("definitions by their extension")
            << "Vireldo30.df3" << definitions << "application/x-vireldo-definitions";
        // The definitions rows also end in .df3, so only the content can tell this one apart as
        // stock.
        QTest::newRow("a stock table, also .df3")
            << "Stock.df3" << fixture("stockdir/Stock.df3") << "application/x-vireldo-stock";
        QTest::newRow("a legacy metric .def") << "old.def" << QByteArray("METRIC\r\n# code\r\n")
                                              << "application/x-vireldo-legacy-definitions";
        QTest::newRow("a legacy inch .def") << "old.def" << QByteArray("NONMETRIC\n2000\n")
                                            << "application/x-vireldo-legacy-definitions";
        // An empty expected type stands for "none of the program's types" and is checked that way
        // below.
        QTest::newRow("another program's .def")
            << "module.def" << QByteArray("LIBRARY mylib\r\nEXPORTS\r\n  Start\r\n")
            << ""; // none of ours
        QTest::newRow("a legacy design by its extension")
            << "old.tr2" << QByteArray("120\n80\n") << "application/x-vireldo-legacy-design";
    }
    void filesAreKnownByTheirFirstLine() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, type);
        TempDir dir;
        const QString path = QString::fromStdString(dir.File(name.toStdString()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes the written bytes, which the lookup reads when it matches by content.
        file.close();
        const QString found = QMimeDatabase().mimeTypeForFile(path).name();
        // A foreign file may still get some other type, so only the program's own prefix is ruled
        // out.
        if (type.isEmpty())
            QVERIFY2(!found.startsWith("application/x-vireldo"), qPrintable(found));
        else
            QCOMPARE(found, type);
    }

    void everyTypeIsText() {
        for (const char* type : {"application/x-vireldo-design", "application/x-vireldo-stock",
                                 "application/x-vireldo-legacy-definitions"})
            QVERIFY2(QMimeDatabase().mimeTypeForName(type).inherits("text/plain"), type);
    }
};

QTEST_GUILESS_MAIN(MimeTypesTest)
#include "MimeTypesTest.moc"
