#include "StatementRecogniser.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <QSet>

namespace VelmoServices {

namespace {

const QString kQuestionTable = QStringLiteral("ZIBFromUser");
const QString kSoftTable = QStringLiteral("Soft_manager");

struct Token
{
    enum class Kind { Word, QuotedName, String, Number, Symbol, End };
    Kind kind = Kind::End;
    QString text; // word, name, literal value, digits or the symbol
    qsizetype offset = 0;
};

struct Failure
{
    QString reason;
};

QString describe(const Token &t)
{
    switch (t.kind) {
    case Token::Kind::End:
        return QStringLiteral("the end of the statement");
    case Token::Kind::String:
        return QStringLiteral("a text literal");
    case Token::Kind::QuotedName:
        return QLatin1Char('`') + t.text + QLatin1Char('`');
    default:
        return QLatin1Char('\'') + t.text + QLatin1Char('\'');
    }
}

bool isNameStart(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || (c >= u'0' && c <= u'9');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Splits the statement into tokens. Only the characters that the accepted
// shapes use are known; anything else (comments, double quotes, operators)
// ends the recognition with a reason.
QList<Token> tokenize(QStringView sql)
{
    QList<Token> tokens;
    qsizetype pos = 0;
    const qsizetype n = sql.size();
    while (pos < n) {
        const QChar c = sql[pos];
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') {
            ++pos;
            continue;
        }
        Token t;
        t.offset = pos;
        if (c == u'#' || (c == u'-' && pos + 1 < n && sql[pos + 1] == u'-')
            || (c == u'/' && pos + 1 < n && sql[pos + 1] == u'*')) {
            throw Failure{QStringLiteral("comments are not accepted (offset %1)").arg(pos)};
        }
        if (c == u'\'') {
            QString error;
            auto value = StatementRecogniser::readStringLiteral(sql, pos, &error);
            if (!value)
                throw Failure{error};
            t.kind = Token::Kind::String;
            t.text = *value;
        } else if (c == u'`') {
            const qsizetype close = sql.indexOf(u'`', pos + 1);
            if (close < 0)
                throw Failure{QStringLiteral("missing closing backquote (offset %1)").arg(pos)};
            const QStringView name = sql.sliced(pos + 1, close - pos - 1);
            if (name.isEmpty() || !isNameStart(name[0])
                || !std::all_of(name.begin(), name.end(), isNameChar)) {
                throw Failure{QStringLiteral("unknown name in backquotes (offset %1)").arg(pos)};
            }
            t.kind = Token::Kind::QuotedName;
            t.text = name.toString();
            pos = close + 1;
        } else if (isNameStart(c)) {
            const qsizetype start = pos;
            while (pos < n && isNameChar(sql[pos]))
                ++pos;
            t.kind = Token::Kind::Word;
            t.text = sql.sliced(start, pos - start).toString();
        } else if (isDigit(c)) {
            const qsizetype start = pos;
            while (pos < n && isDigit(sql[pos]))
                ++pos;
            if (pos < n && isNameChar(sql[pos]))
                throw Failure{QStringLiteral("malformed number (offset %1)").arg(start)};
            t.kind = Token::Kind::Number;
            t.text = sql.sliced(start, pos - start).toString();
        } else if (c == u'(' || c == u')' || c == u',' || c == u'=' || c == u'*' || c == u';') {
            t.kind = Token::Kind::Symbol;
            t.text = QString(c);
            ++pos;
        } else if (c == u'"') {
            throw Failure{QStringLiteral("double-quoted text is not accepted (offset %1)").arg(pos)};
        } else {
            throw Failure{QStringLiteral("unexpected character '%1' (offset %2)").arg(c).arg(pos)};
        }
        tokens.append(t);
    }
    Token end;
    end.offset = n;
    tokens.append(end);
    return tokens;
}

// Walks the token list along one statement shape.
class Parser
{
public:
    explicit Parser(QList<Token> tokens) : m_tokens(std::move(tokens)) {}

    const Token &peek() const { return m_tokens[m_pos]; }

    bool atKeyword(QStringView keyword) const
    {
        const Token &t = peek();
        return t.kind == Token::Kind::Word && t.text.compare(keyword, Qt::CaseInsensitive) == 0;
    }

    bool atSymbol(QChar symbol) const
    {
        const Token &t = peek();
        return t.kind == Token::Kind::Symbol && t.text == symbol;
    }

    [[noreturn]] void fail(const QString &expected) const
    {
        throw Failure{QStringLiteral("expected %1, found %2 (offset %3)")
                          .arg(expected, describe(peek()))
                          .arg(peek().offset)};
    }

    void keyword(QStringView keyword)
    {
        if (!atKeyword(keyword))
            fail(keyword.toString().toUpper());
        ++m_pos;
    }

    void symbol(QChar symbol)
    {
        if (!atSymbol(symbol))
            fail(QLatin1Char('\'') + symbol + QLatin1Char('\''));
        ++m_pos;
    }

    // A table or column name, bare or in backquotes, spelled exactly.
    QString anyName(const QString &what)
    {
        const Token &t = peek();
        if (t.kind != Token::Kind::Word && t.kind != Token::Kind::QuotedName)
            fail(what);
        ++m_pos;
        return t.text;
    }

    void table(const QString &name)
    {
        const qsizetype offset = peek().offset;
        const QString found = anyName(QStringLiteral("table ") + name);
        if (found != name)
            throw Failure{QStringLiteral("table '%1' is not accepted (offset %2)").arg(found).arg(offset)};
    }

    void column(const QString &name)
    {
        const qsizetype offset = peek().offset;
        const QString found = anyName(QStringLiteral("column ") + name);
        if (found != name)
            throw Failure{QStringLiteral("expected column %1, found '%2' (offset %3)").arg(name, found).arg(offset)};
    }

    QString string()
    {
        const Token &t = peek();
        if (t.kind != Token::Kind::String)
            fail(QStringLiteral("a quoted text"));
        ++m_pos;
        return t.text;
    }

    qint64 number()
    {
        const Token &t = peek();
        if (t.kind != Token::Kind::Number)
            fail(QStringLiteral("a number"));
        bool ok = false;
        const qint64 value = t.text.toLongLong(&ok);
        if (!ok)
            throw Failure{QStringLiteral("number out of range (offset %1)").arg(t.offset)};
        ++m_pos;
        return value;
    }

    // `column` = 'text'
    QString stringCondition(const QString &name)
    {
        column(name);
        symbol(u'=');
        return string();
    }

    // The writer condition that every UPDATE and DELETE must carry.
    void writerCondition(qint64 &id, QString &user)
    {
        column(QStringLiteral("id"));
        symbol(u'=');
        id = number();
        if (!atKeyword(u"AND")) {
            if (peek().kind == Token::Kind::End)
                throw Failure{QStringLiteral("the writer condition AND user='...' is required")};
            fail(QStringLiteral("AND"));
        }
        keyword(u"AND");
        user = stringCondition(QStringLiteral("user"));
    }

    void end(bool semicolonAllowed)
    {
        if (semicolonAllowed && atSymbol(u';'))
            ++m_pos;
        if (peek().kind == Token::Kind::End)
            return;
        if (atSymbol(u';'))
            throw Failure{QStringLiteral("';' is not accepted here (offset %1)").arg(peek().offset)};
        if (semicolonAllowed && m_pos > 0 && m_tokens[m_pos - 1].text == u';'
            && m_tokens[m_pos - 1].kind == Token::Kind::Symbol)
            throw Failure{QStringLiteral("only one statement is accepted (offset %1)").arg(peek().offset)};
        fail(QStringLiteral("the end of the statement"));
    }

private:
    QList<Token> m_tokens;
    qsizetype m_pos = 0;
};

int onnValue(const QString &text, qsizetype offsetHint)
{
    if (text == u"0")
        return 0;
    if (text == u"1")
        return 1;
    throw Failure{QStringLiteral("onn must be '0' or '1' (near offset %1)").arg(offsetHint)};
}

Statement parseInsert(Parser &p)
{
    p.keyword(u"INSERT");
    p.keyword(u"INTO");
    p.table(kQuestionTable);
    p.symbol(u'(');
    static const QSet<QString> kColumns{QStringLiteral("language"), QStringLiteral("user"), QStringLiteral("onn"),
                                        QStringLiteral("content"), QStringLiteral("type")};
    QStringList columns;
    for (;;) {
        const qsizetype offset = p.peek().offset;
        const QString name = p.anyName(QStringLiteral("a column name"));
        if (!kColumns.contains(name))
            throw Failure{QStringLiteral("column '%1' is not accepted (offset %2)").arg(name).arg(offset)};
        if (columns.contains(name))
            throw Failure{QStringLiteral("column '%1' is named twice (offset %2)").arg(name).arg(offset)};
        columns.append(name);
        if (p.atSymbol(u','))
            p.symbol(u',');
        else
            break;
    }
    p.symbol(u')');
    if (columns.size() != kColumns.size())
        throw Failure{QStringLiteral("the columns language, user, onn, content and type are all required")};
    p.keyword(u"VALUES");
    p.symbol(u'(');
    InsertQuestion insert;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (i > 0)
            p.symbol(u',');
        const qsizetype offset = p.peek().offset;
        const QString value = p.string();
        const QString &name = columns[i];
        if (name == u"language")
            insert.language = value;
        else if (name == u"user")
            insert.user = value;
        else if (name == u"onn")
            insert.onn = onnValue(value, offset);
        else if (name == u"content")
            insert.content = value;
        else
            insert.type = value;
    }
    p.symbol(u')');
    p.end(true);
    return insert;
}

Statement parseUpdate(Parser &p)
{
    p.keyword(u"UPDATE");
    p.table(kQuestionTable);
    p.keyword(u"SET");
    UpdateQuestion update;
    const qsizetype offset = p.peek().offset;
    const QString name = p.anyName(QStringLiteral("column type or onn"));
    if (name == u"type")
        update.column = UpdateQuestion::Column::Type;
    else if (name == u"onn")
        update.column = UpdateQuestion::Column::Onn;
    else
        throw Failure{QStringLiteral("column '%1' cannot be changed (offset %2)").arg(name).arg(offset)};
    p.symbol(u'=');
    const qsizetype valueOffset = p.peek().offset;
    update.value = p.string();
    if (update.column == UpdateQuestion::Column::Onn)
        onnValue(update.value, valueOffset);
    if (p.atSymbol(u','))
        throw Failure{QStringLiteral("exactly one column can be set (offset %1)").arg(p.peek().offset)};
    p.keyword(u"WHERE");
    p.writerCondition(update.id, update.user);
    p.end(false);
    return update;
}

Statement parseDelete(Parser &p)
{
    p.keyword(u"DELETE");
    p.keyword(u"FROM");
    p.table(kQuestionTable);
    p.keyword(u"WHERE");
    DeleteQuestion del;
    p.writerCondition(del.id, del.user);
    p.end(false);
    return del;
}

Statement parseSelect(Parser &p)
{
    p.keyword(u"SELECT");
    if (p.atSymbol(u'*')) {
        p.symbol(u'*');
        p.keyword(u"FROM");
        p.table(kQuestionTable);
        p.keyword(u"WHERE");
        SelectQuestions select;
        select.language = p.stringCondition(QStringLiteral("language"));
        p.keyword(u"AND");
        select.user = p.stringCondition(QStringLiteral("user"));
        if (p.atKeyword(u"AND")) {
            p.keyword(u"AND");
            p.column(QStringLiteral("onn"));
            p.symbol(u'=');
            const qsizetype offset = p.peek().offset;
            if (p.number() != 1)
                throw Failure{QStringLiteral("only onn = 1 is accepted (offset %1)").arg(offset)};
            p.keyword(u"ORDER");
            p.keyword(u"BY");
            p.keyword(u"RAND");
            p.symbol(u'(');
            p.symbol(u')');
            select.onlySwitchedOnRandom = true;
        }
        p.end(false);
        return select;
    }
    p.column(QStringLiteral("soft"));
    p.keyword(u"FROM");
    p.table(kSoftTable);
    p.keyword(u"WHERE");
    SelectSoft soft;
    soft.app = p.stringCondition(QStringLiteral("app"));
    p.keyword(u"AND");
    soft.version = p.stringCondition(QStringLiteral("version"));
    p.keyword(u"AND");
    p.column(QStringLiteral("platform"));
    p.symbol(u'=');
    soft.platform = p.number();
    p.end(false);
    return soft;
}

} // namespace

std::optional<QString> StatementRecogniser::readStringLiteral(QStringView sql, qsizetype &pos, QString *error)
{
    const qsizetype start = pos;
    if (pos >= sql.size() || sql[pos] != u'\'') {
        if (error)
            *error = QStringLiteral("expected a quote (offset %1)").arg(pos);
        return std::nullopt;
    }
    QString value;
    qsizetype i = pos + 1;
    while (i < sql.size()) {
        const QChar c = sql[i];
        if (c == u'\'') {
            if (i + 1 < sql.size() && sql[i + 1] == u'\'') {
                value += u'\'';
                i += 2;
                continue;
            }
            pos = i + 1;
            return value;
        }
        if (c == u'\\') {
            if (i + 1 >= sql.size())
                break;
            const QChar e = sql[i + 1];
            switch (e.unicode()) {
            case '0': value += QChar(0); break;
            case 'b': value += QChar(0x08); break;
            case 'n': value += u'\n'; break;
            case 'r': value += u'\r'; break;
            case 't': value += u'\t'; break;
            case 'Z': value += QChar(0x1A); break;
            // MySQL keeps the backslash before % and _ (they matter only to LIKE).
            case '%': value += QStringLiteral("\\%"); break;
            case '_': value += QStringLiteral("\\_"); break;
            default: value += e; break; // \' \" \\ and any other character stand for themselves
            }
            i += 2;
            continue;
        }
        value += c;
        ++i;
    }
    if (error)
        *error = QStringLiteral("missing closing quote (offset %1)").arg(start);
    return std::nullopt;
}

StatementRecogniser::Result StatementRecogniser::recognise(QStringView sql)
{
    try {
        Parser p(tokenize(sql));
        if (p.atKeyword(u"INSERT"))
            return {parseInsert(p), {}};
        if (p.atKeyword(u"UPDATE"))
            return {parseUpdate(p), {}};
        if (p.atKeyword(u"DELETE"))
            return {parseDelete(p), {}};
        if (p.atKeyword(u"SELECT"))
            return {parseSelect(p), {}};
        if (p.peek().kind == Token::Kind::End)
            return {std::nullopt, QStringLiteral("empty statement")};
        return {std::nullopt, QStringLiteral("only the INSERT, UPDATE, DELETE and SELECT shapes of the game are accepted")};
    } catch (const Failure &f) {
        return {std::nullopt, f.reason};
    }
}

} // namespace VelmoServices
