// The test sources keep the two rules that let them compile in every build type and share an
// executable with their neighbours:
// - A test's data types are known to the meta-object system where the test uses them: a type in
//   QFETCH, addColumn, qvariant_cast, value<T>() or qRegisterMetaType<T>() is Qt's own, a QObject
//   pointer, an enum of Q_ENUM, a container of such types, or declared (Q_DECLARE_METATYPE) in a
//   header or above its first use in the file. An optimising compiler resolves the type's id
//   where it is used, so a declaration further down breaks only the release build.
// - What a test defines stands in a namespace named after the test (<folder>_tst_<unit>), so that
//   two tests compiled in one batch never meet; only the registration of the test class with its
//   executable stands outside.

#include "test_support.h"
#include "test_main.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace common_tst_test_sources {

namespace {

// Returns an empty string when the file cannot be opened, so an unreadable file gives no
// declarations and no uses instead of failing the test.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text with its comments and the contents of its string and character literals blanked,
// lines kept, so that what a test writes as data or prose is not read as code.
QString withoutLiterals(const QString& text)
{
    // Scans the original text but writes into a copy, replacing each blanked character by one
    // space and keeping every newline, so positions and line numbers found later in the copy are
    // those of the source file.
    QString out = text;
    int i = 0;
    // Clamps to the copy's length, because an unterminated comment or literal passes an end at or
    // past the end of the text.
    auto blank = [&out](int from, int to) {
        for (int k = from; k < to && k < out.size(); ++k) {
            if (out.at(k) != QLatin1Char('\n'))
                out[k] = QLatin1Char(' ');
        }
    };
    while (i < text.size()) {
        const QChar c = text.at(i);
        const QStringRef rest = text.midRef(i);
        // A line comment runs to the next newline, or to the end of a last line that has none; the
        // newline itself stays.
        if (rest.startsWith(QLatin1String("//"))) {
            int end = text.indexOf(QLatin1Char('\n'), i);
            end = end < 0 ? text.size() : end;
            blank(i, end);
            i = end;
        } else if (rest.startsWith(QLatin1String("/*"))) {
            int end = text.indexOf(QLatin1String("*/"), i + 2);
            end = end < 0 ? text.size() : end + 2;
            blank(i, end);
            i = end;
        } else if (rest.startsWith(QLatin1String("R\"")) &&
                   (i == 0 || !(text.at(i - 1).isLetterOrNumber() || text.at(i - 1) == QLatin1Char('_')))) {
            // R" counts as a raw string only where it starts a token, as checked above. Its
            // delimiter is the text between the quote and the first parenthesis; without a
            // parenthesis the scan stops and the rest is left as it is.
            const int paren = text.indexOf(QLatin1Char('('), i + 2);
            if (paren < 0)
                break;
            // For R"x(a)x" the delimiter is "x" and the closing sequence is )x", searched for from
            // the opening parenthesis on.
            const QString closing = QLatin1Char(')') + text.mid(i + 2, paren - i - 2) + QLatin1Char('"');
            int end = text.indexOf(closing, paren);
            end = end < 0 ? text.size() : end + closing.size();
            // Blanks from the delimiter up to the closing quote, so R and both quotes stay.
            blank(i + 2, end - 1);
            i = end;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // A backslash skips the character after it, so an escaped quote does not end the
            // literal; a newline ends the search, so an unterminated literal blanks no more than
            // the rest of its line.
            int k = i + 1;
            while (k < text.size() && text.at(k) != c && text.at(k) != QLatin1Char('\n'))
                k += text.at(k) == QLatin1Char('\\') ? 2 : 1;
            // Only the contents are blanked; the quotes stay and i moves past the closing one.
            blank(i + 1, k);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return out;
}

int lineOf(const QString& text, int pos)
{
    return text.leftRef(pos).count(QLatin1Char('\n')) + 1;
}

// The text from pos up to the first of the stop characters outside angle brackets and
// parentheses.
QString takeType(const QString& text, int pos, const QString& stops)
{
    // Nesting of angle brackets and parentheses is counted so that a stop inside them is skipped.
    // From after "QFETCH(" in "QFETCH(QPair<int, X>, p)" with stop "," the result is "QPair<int,
    // X>"; from after "addColumn<" in "QMap<int, X>>(...)" with stop ">" the first '>' only closes
    // the inner bracket, giving "QMap<int, X>". No stop at depth zero gives an empty string.
    int depth = 0;
    for (int i = pos; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (depth == 0 && stops.contains(c))
            return text.mid(pos, i - pos);
        if (c == QLatin1Char('<') || c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char('>') || c == QLatin1Char(')'))
            --depth;
    }
    return QString();
}

// Brings a type to the spelling the tables and hashes use: whitespace collapsed, a leading const,
// a trailing & and a leading :: dropped, and no spaces around < > , * or :, so "const QPair< int,
// Foo > &" becomes "QPair<int,Foo>".
QString normalised(QString type)
{
    type = type.simplified();
    type.remove(QRegularExpression(QStringLiteral(R"(^const\s+|\s*&$)")));
    type.replace(QRegularExpression(QStringLiteral(R"(\s*([<>,*:])\s*)")), QStringLiteral("\\1"));
    type.remove(QRegularExpression(QStringLiteral("^::")));
    return type;
}

// The top-level arguments of "Name<a, b<c, d>>".
QStringList templateArguments(const QString& type, QString& name)
{
    // Expects a normalised type. For a type that is not Name<...> it returns nothing and leaves
    // name untouched; otherwise it splits at commas outside nested brackets, so
    // "QMap<int,QPair<A,B>>" gives name "QMap" and the arguments "int" and "QPair<A,B>".
    const int open = type.indexOf(QLatin1Char('<'));
    if (open < 0 || !type.endsWith(QLatin1Char('>')))
        return {};
    name = type.left(open);
    QStringList args;
    int depth = 0;
    int start = open + 1;
    for (int i = start; i < type.size() - 1; ++i) {
        const QChar c = type.at(i);
        if (c == QLatin1Char('<'))
            ++depth;
        else if (c == QLatin1Char('>'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0) {
            args << type.mid(start, i - start);
            start = i + 1;
        }
    }
    args << type.mid(start, type.size() - 1 - start);
    return args;
}

QString lastSegment(const QString& type)
{
    // "ns::Cls::Mode" gives "Mode"; a name without a scope comes back unchanged.
    const int colon = type.lastIndexOf(QLatin1String("::"));
    return colon < 0 ? type : type.mid(colon + 2);
}

// What the sources declare: metatypes, Q_ENUM enums, QObject classes and type aliases, each
// with the position of its declaration (0 for headers, which come before any use).
struct Declarations
{
    // Keyed by the normalised type as written in Q_DECLARE_METATYPE; the value is the position of
    // the macro, so a use counts as declared only after it.
    QHash<QString, int> metaTypes;
    QHash<QString, int> enums; // by their name without scope
    // Class names only, without a position: a pointer to such a class counts as declared anywhere
    // in the file.
    QSet<QString> qobjects;
    // Alias name to its normalised target; a later alias of the same name replaces the earlier
    // one, while metatypes and enums keep their first entry.
    QHash<QString, QString> aliases;

    // Each call adds to the tables. Headers get position 0 for every entry, so their declarations
    // precede any use in a test source.
    void read(const QString& text, bool header)
    {
        // Only the macro's opening is matched; the type is then taken up to the closing
        // parenthesis at depth zero, which keeps commas inside template arguments.
        static const QRegularExpression declared(
            QStringLiteral(R"(Q_DECLARE_METATYPE\s*\()"));
        static const QRegularExpression enumDecl(
            QStringLiteral(R"(\bQ_(?:ENUM|ENUM_NS|FLAG|FLAG_NS)\s*\(\s*(\w+)\s*\))"));
        // A class counts as a QObject only when it has a base list and Q_OBJECT is the first thing
        // in its body; one word between class and the name is allowed and skipped.
        static const QRegularExpression klass(
            QStringLiteral(R"(\b(?:class|struct)\s+(?:\w+\s+)?(\w+)(?:\s+final)?\s*:[^;{]*\{\s*Q_OBJECT)"));
        static const QRegularExpression usingAlias(
            QStringLiteral(R"(\busing\s+(\w+)\s*=\s*([^;]+);)"));
        // The target may not contain a parenthesis, so a typedef with one is not taken; the last
        // word before the semicolon is the alias name.
        static const QRegularExpression typedefAlias(
            QStringLiteral(R"(\btypedef\s+([^;(]+?)\s+(\w+)\s*;)"));
        auto it = declared.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            const QString type = normalised(takeType(text, m.capturedEnd(), QStringLiteral(")")));
            // The first match is kept: matches come in rising position, so within one file this is
            // the earliest declaration.
            if (!metaTypes.contains(type))
                metaTypes.insert(type, header ? 0 : m.capturedStart());
        }
        it = enumDecl.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            if (!enums.contains(m.captured(1)))
                enums.insert(m.captured(1), header ? 0 : m.capturedStart());
        }
        it = klass.globalMatch(text);
        while (it.hasNext())
            qobjects.insert(it.next().captured(1));
        it = usingAlias.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            aliases.insert(m.captured(1), normalised(m.captured(2)));
        }
        it = typedefAlias.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            aliases.insert(m.captured(2), normalised(m.captured(1)));
        }
    }
};

bool isQtOwn(const QString& type)
{
    static const QSet<QString> own = [] {
        QSet<QString> set;
        for (const char* t :
             {"bool", "int", "uint", "unsigned", "unsignedint", "short", "ushort", "long", "ulong",
              "longlong", "unsignedlonglong", "char", "signedchar", "uchar", "unsignedchar",
              "float", "double", "qint8", "qint16", "qint32", "qint64", "quint8", "quint16",
              "quint32", "quint64", "qlonglong", "qulonglong", "qreal", "quintptr", "qintptr",
              "void*", "std::nullptr_t", "QChar", "QString", "QStringList", "QByteArray",
              "QByteArrayList", "QBitArray", "QDate", "QTime", "QDateTime", "QUrl", "QLocale",
              "QRect", "QRectF", "QSize", "QSizeF", "QLine", "QLineF", "QPoint", "QPointF",
              "QRegExp", "QRegularExpression", "QEasingCurve", "QUuid", "QVariant",
              "QVariantMap", "QVariantList", "QVariantHash", "QModelIndex",
              "QPersistentModelIndex", "QJsonValue", "QJsonObject", "QJsonArray",
              "QJsonDocument", "QCborValue", "QFont", "QPixmap", "QBrush", "QColor", "QPalette",
              "QIcon", "QImage", "QPolygon", "QPolygonF", "QRegion", "QBitmap", "QCursor",
              "QKeySequence", "QPen", "QTextLength", "QTextFormat", "QTransform",
              "QMatrix4x4", "QVector2D", "QVector3D", "QVector4D", "QQuaternion",
              "QSizePolicy", "QMargins", "QMarginsF", "QObject*", "QWidget*"})
            set.insert(QString::fromLatin1(t));
        return set;
    }();
    // Qt's own classes declare their nested enums (QImage::Format, QLocale::Language, ...).
    static const QRegularExpression qtNested(QStringLiteral("^Q[A-Z]\\w*::\\w+$"));
    // The table is matched with spaces removed, because normalised keeps the space in "unsigned
    // int". The pattern allows exactly one scope, so "QImage::Format" counts but a name with two
    // scopes does not.
    return own.contains(QString(type).remove(QLatin1Char(' '))) ||
           type.startsWith(QLatin1String("Qt::")) || qtNested.match(type).hasMatch();
}

// Containers and pointers Qt declares by itself for declared element types.
bool isAutomaticTemplate(const QString& name)
{
    // Names are matched exactly as normalised spells them, std:: prefix included; any other
    // template falls through to the alias lookup in declaredAt.
    static const QSet<QString> names = {
        QStringLiteral("QList"),         QStringLiteral("QVector"),
        QStringLiteral("QQueue"),        QStringLiteral("QStack"),
        QStringLiteral("QSet"),          QStringLiteral("QHash"),
        QStringLiteral("QMap"),          QStringLiteral("QPair"),
        QStringLiteral("QSharedPointer"), QStringLiteral("QWeakPointer"),
        QStringLiteral("QPointer"),      QStringLiteral("std::vector"),
        QStringLiteral("std::list"),     QStringLiteral("std::map"),
        QStringLiteral("std::pair")};
    return names.contains(name);
}

// Answers whether a type counts as declared for a use at pos. It tries, in order, Qt's own types,
// metatypes and Q_ENUM enums placed before pos, a declared name under some scope, QObject
// pointers, automatic containers argument by argument, and aliases. depth bounds the recursion, so
// an alias chain of more than eight steps, or a cycle, counts as undeclared.
bool declaredAt(const QString& rawType, int pos, const Declarations& global,
                const Declarations& local, int depth = 0)
{
    const QString type = normalised(rawType);
    // An empty type, as takeType gives when no stop follows, counts as undeclared and is reported.
    if (depth > 8 || type.isEmpty())
        return false;
    if (isQtOwn(type))
        return true;
    for (const Declarations* d : {&global, &local}) {
        const auto m = d->metaTypes.constFind(type);
        if (m != d->metaTypes.constEnd() && m.value() < pos)
            return true;
        // Enums are looked up by their last segment only, so "Cls::Mode" is satisfied by a
        // Q_ENUM(Mode) in any class, provided it stands before the use.
        const auto e = d->enums.constFind(lastSegment(type));
        if (e != d->enums.constEnd() && e.value() < pos)
            return true;
    }
    // A declaration under a scope the file leaves out with a using directive.
    for (const Declarations* d : {&global, &local}) {
        // Any metatype whose key ends in "::" plus the type and stands before pos satisfies a bare
        // name; the using directive itself is not looked for.
        for (auto it = d->metaTypes.constBegin(); it != d->metaTypes.constEnd(); ++it) {
            if (it.value() < pos && it.key().endsWith(QLatin1String("::") + type))
                return true;
        }
    }
    if (type.endsWith(QLatin1Char('*'))) {
        // For "ns::Cls*" the class name "Cls" is looked up among the QObject classes; no position
        // is compared.
        const QString pointee = lastSegment(type.left(type.size() - 1));
        if (global.qobjects.contains(pointee) || local.qobjects.contains(pointee))
            return true;
    }
    QString name;
    const QStringList args = templateArguments(type, name);
    // Every argument must be declared on its own for the container to count: "QPair<int,CNever>"
    // fails on CNever and is reported whole.
    if (!args.isEmpty() && isAutomaticTemplate(name)) {
        for (const QString& a : args) {
            if (!declaredAt(a, pos, global, local, depth + 1))
                return false;
        }
        return true;
    }
    // The file's own alias is tried before the headers' and its answer is final; an alias whose
    // target is its own name is skipped.
    for (const Declarations* d : {&local, &global}) {
        const auto alias = d->aliases.constFind(type);
        if (alias != d->aliases.constEnd() && alias.value() != type)
            return declaredAt(alias.value(), pos, global, local, depth + 1);
    }
    // An alias a header declares inside its class ("Layout::List").
    const auto member = global.aliases.constFind(lastSegment(type));
    // Only a qualified type takes this path, and only header aliases; the scope is not compared,
    // so "Layout::List" uses whichever header alias named List was read last.
    if (type.contains(QLatin1String("::")) && member != global.aliases.constEnd())
        return declaredAt(member.value(), pos, global, local, depth + 1);
    return false;
}

// Each use of a type in test data before the type is declared, as "file:line: type".
QStringList useBeforeDeclaration(const QString& path, const QString& shownName,
                                 const Declarations& global)
{
    // Uses and local declarations are both found in the blanked text, so a QFETCH or
    // Q_DECLARE_METATYPE in a comment or string is neither a use nor a declaration, and their
    // positions compare directly.
    const QString text = withoutLiterals(readText(path));
    Declarations local;
    local.read(text, false);
    // Each pattern marks where a type starts and pairs it with the character that ends it at depth
    // zero: QFETCH's type ends at its comma, the template forms at their closing '>'. The
    // qRegisterMetaType pattern needs an empty argument list later in the statement, so a call
    // with an argument is not checked.
    static const QList<QPair<QRegularExpression, QString>> uses = {
        {QRegularExpression(QStringLiteral(R"(\bQFETCH\s*\()")), QStringLiteral(",")},
        {QRegularExpression(QStringLiteral(R"(\baddColumn\s*<)")), QStringLiteral(">")},
        {QRegularExpression(QStringLiteral(R"(\bqvariant_cast\s*<)")), QStringLiteral(">")},
        {QRegularExpression(QStringLiteral(R"(\.value\s*<)")), QStringLiteral(">")},
        {QRegularExpression(QStringLiteral(R"(\bqRegisterMetaType\s*<(?=[^;]*>\s*\(\s*\)))")),
         QStringLiteral(">")},
    };
    QStringList found;
    for (const auto& use : uses) {
        auto it = use.first.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            const QString type = takeType(text, m.capturedEnd(), use.second);
            // The use's position is where the macro or call begins, so a declaration must stand
            // before it; each failing use is listed with its normalised type.
            if (!declaredAt(type, m.capturedStart(), global, local))
                found << QStringLiteral("%1:%2: %3").arg(shownName).arg(lineOf(text, m.capturedStart()))
                             .arg(normalised(type));
        }
    }
    return found;
}

// Every header under each root, in all subfolders, goes into one table with position 0, so a
// header's type counts as declared for every use in every test source.
Declarations headerDeclarations(const QStringList& roots)
{
    Declarations global;
    for (const QString& root : roots) {
        QDirIterator it(root, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            global.read(readText(it.next()), true);
    }
    return global;
}

QStringList violationsUnder(const QString& testsDir, const Declarations& global)
{
    // Sources and headers under the tests folder are both checked and named relative to it;
    // sorting makes the list independent of the order the folders are walked in, which the exact
    // comparison in plantedUsesAreNamed needs.
    QStringList found;
    const QDir root(testsDir);
    QDirIterator it(testsDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        found << useBeforeDeclaration(path, root.relativeFilePath(path), global);
    }
    found.sort();
    return found;
}

// Each test source whose definitions stand outside its own namespace, as "file:line: text";
// includes, metatype declarations and the test's registration may.
QStringList outsideItsNamespace(const QString& testsDir)
{
    // Only files named tst_*.cpp are checked, and each yields at most one line: the first
    // statement outside its namespace, or else the missing registration.
    QStringList found;
    const QDir root(testsDir);
    QDirIterator it(testsDir, {QStringLiteral("tst_*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    // Both patterns want the whole line in exactly this spelling, "namespace name {" with single
    // spaces and "} // namespace name", so the test's namespace spelled any other way is not
    // entered.
    static const QRegularExpression open(QStringLiteral(R"(^namespace (\w+) \{$)"));
    static const QRegularExpression close(QStringLiteral(R"(^\} // namespace (\w+)$)"));
    // At depth zero these may stand: preprocessor and comment lines, Q_DECLARE_METATYPE, the three
    // registration macros, an extern "C" opening and a lone closing brace.
    static const QRegularExpression allowed(QStringLiteral(
        R"(^(#|//|/\*| \*|\*/|Q_DECLARE_METATYPE\(|OMNILO_TEST_(GUILESS_|APPLESS_)?MAIN\(|extern "C" \{$|\}$))"));
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = root.relativeFilePath(path);
        // The first folder of the relative path and the file's base name, so
        // "wall/scene/tst_other.cpp" expects "wall_tst_other", with nothing of "scene".
        const QString name = rel.section(QLatin1Char('/'), 0, 0) + QLatin1Char('_') +
                             QFileInfo(path).completeBaseName();
        const QStringList lines = readText(path).split(QLatin1Char('\n'));
        // A file with exactly this main line is a separate program and is left out altogether,
        // even with code outside any namespace.
        if (lines.contains(QStringLiteral("int main(int argc, char** argv)")))
            continue; // a program of its own
        // depth counts only the test's own namespace; other namespaces inside it are not tracked,
        // and one opened at depth zero is reported by its opening line, such as "namespace {".
        int depth = 0;
        bool registered = false;
        bool outside = false;
        for (int i = 0; i < lines.size(); ++i) {
            const QString& line = lines.at(i);
            const auto o = open.match(line);
            const auto c = close.match(line);
            if (o.hasMatch() && o.captured(1) == name) {
                ++depth;
            } else if (c.hasMatch() && c.captured(1) == name) {
                --depth;
            } else if (depth == 0 && !line.trimmed().isEmpty() && !allowed.match(line).hasMatch()) {
                found << QStringLiteral("%1:%2: %3").arg(rel).arg(i + 1).arg(line);
                outside = true;
                break;
            }
            // The registration is found on any line starting with OMNILO_TEST_ whose argument
            // begins with the expected namespace, so "OMNILO_TEST_MAIN(Elsewhere::T)" may stand
            // outside but registers nothing.
            if (line.startsWith(QStringLiteral("OMNILO_TEST_")) &&
                line.contains(QStringLiteral("(%1::").arg(name)))
                registered = true;
        }
        // A file already reported for a stray line is not also reported as unregistered.
        if (!registered && !outside)
            found << QStringLiteral("%1: registers no %2::<class> with OMNILO_TEST_MAIN").arg(rel, name);
    }
    found.sort();
    return found;
}

void writeFile(const QString& path, const QByteArray& text)
{
    // mkpath creates the nested test folders; a failed open fails the calling test through
    // QVERIFY, which returns from this helper only.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

// Runs both source rules on the real tree and on planted files whose expected findings are known.
class TstTestSources : public QObject
{
    Q_OBJECT

private slots:
    void testsDeclareTheirDataTypesFirst()
    {
        const QString source = QDir::cleanPath(TestSupport::TestData(QStringLiteral("../..")));
        // Headers of the service's include folder, the client and the tests together form the
        // declarations every test source may rely on.
        const Declarations global = headerDeclarations(
            {source + QStringLiteral("/svc/include"), source + QStringLiteral("/client"),
             source + QStringLiteral("/tests")});
        // A metatype known to be declared in those headers must be found; otherwise a wrong root
        // could leave both scans empty and pass.
        QVERIFY(global.metaTypes.contains(QStringLiteral("CVehicleTaskInfo")));
        const QStringList found = violationsUnder(source + QStringLiteral("/tests"), global);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    void testsStandInTheirOwnNamespace()
    {
        const QString tests = QDir::cleanPath(TestSupport::TestData(QStringLiteral("..")));
        const QStringList found = outsideItsNamespace(tests);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    void plantedNamespaceFaultsAreNamed()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString root = dir.path();
        // Registered, with everything else inside ptz_tst_good: no line is expected.
        const QByteArray good = "#include <QtTest>\n\nnamespace ptz_tst_good {\n\nclass T;\n\n"
                                "} // namespace ptz_tst_good\n\nOMNILO_TEST_MAIN(ptz_tst_good::T)\n"
                                "#include \"tst_good.moc\"\n";
        writeFile(root + QStringLiteral("/ptz/tst_good.cpp"), good);
        writeFile(root + QStringLiteral("/ptz/tst_outside.cpp"),
                  "#include <QtTest>\nnamespace {\nint helper();\n}\n");
        writeFile(root + QStringLiteral("/wall/scene/tst_other.cpp"),
                  "namespace wall_tst_wrong {\n} // namespace wall_tst_wrong\n");
        // Everything is inside and the macro line is allowed, but it registers a class outside
        // wall_tst_unregistered.
        writeFile(root + QStringLiteral("/wall/scene/tst_unregistered.cpp"),
                  "namespace wall_tst_unregistered {\n} // namespace wall_tst_unregistered\n"
                  "OMNILO_TEST_MAIN(Elsewhere::T)\n");
        // Its helper stands outside any namespace, yet the main line exempts the whole file.
        writeFile(root + QStringLiteral("/svc/tst_program.cpp"),
                  "int helper();\nint main(int argc, char** argv)\n{\n}\n");
        // The list comes sorted by path, so ptz comes before wall.
        QCOMPARE(outsideItsNamespace(root),
                 QStringList({QStringLiteral("ptz/tst_outside.cpp:2: namespace {"),
                              QStringLiteral("wall/scene/tst_other.cpp:1: namespace wall_tst_wrong {"),
                              QStringLiteral("wall/scene/tst_unregistered.cpp: registers no "
                                             "wall_tst_unregistered::<class> with OMNILO_TEST_MAIN")}));
    }

    void plantedUsesAreNamed()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString root = dir.path();
        // The planted sources lie among the fixtures as text, so that nothing takes them for code.
        const QString planted = TestSupport::TestData(QStringLiteral("common/planted_sources"));
        // The header goes into the include folder, which alone is read as headers, so its
        // declarations have position 0; the test source is read only as a local file.
        writeFile(root + QStringLiteral("/include/records.h"),
                  readText(planted + QStringLiteral("/records.h.txt")).toUtf8());
        writeFile(root + QStringLiteral("/tests/tst_a.cpp"),
                  readText(planted + QStringLiteral("/tst_a.cpp.txt")).toUtf8());
        const Declarations global = headerDeclarations({root + QStringLiteral("/include")});
        const QStringList found = violationsUnder(root + QStringLiteral("/tests"), global);
        // The expected entries are sorted, and a container use is reported with its whole
        // normalised type rather than only the undeclared argument.
        QCOMPARE(found, QStringList({QStringLiteral("tst_a.cpp:15: CNever"),
                                     QStringLiteral("tst_a.cpp:18: CLate"),
                                     QStringLiteral("tst_a.cpp:19: QPair<int,CNever>"),
                                     QStringLiteral("tst_a.cpp:21: Mode"),
                                     QStringLiteral("tst_a.cpp:23: CNever")}));
    }
};

} // namespace common_tst_test_sources

// The registration stands outside the namespace, as the namespace check allows, and names the
// class by its full scope.
OMNILO_TEST_MAIN(common_tst_test_sources::TstTestSources)
#include "tst_test_sources.moc"
