#pragma once
// A list of rows that C++ owns and QML shows with a Repeater or a ListView.
// Each row is a plain struct; its roles are declared once, in the struct, by
// a static `roles()` that names each role after the record's field and says
// how to read it (a member or a function of the row):
//
//     struct PlayerRow {
//         PlayerPtr player;
//         bool selected = false;
//         static auto roles()
//         {
//             return std::tuple{RowModel::role("strname", [](const PlayerRow &r) { return r.player->strname; }),
//                               RowModel::role("selected", &PlayerRow::selected)};
//         }
//     };
//     class PlayerList : public RowList<PlayerRow> { Q_OBJECT QML_ELEMENT ... };
//
// The delegate declares each role it reads as a `required property` of the
// same name. Changes go through setRows, append, removeAt and update, which
// tell the views exactly what changed (a reset, an insert, a removal, the
// roles of one row), so a view keeps the delegates of rows that stay.
#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVariant>
#include <functional>
#include <tuple>
#include <utility>

namespace RowModel {

template<typename Get>
struct Role {
    const char *name;
    Get get;
};

template<typename Get>
constexpr Role<Get> role(const char *name, Get get)
{
    return {name, get};
}

}  // namespace RowModel

template<typename Row>
class RowList : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // The first role's number; the others follow in declared order.
    static constexpr int FirstRole = Qt::UserRole + 1;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        const Row &row = m_rows.at(index.row());
        QVariant out;
        int number = FirstRole;
        std::apply([&](const auto &...r) { ((number++ == role ? void(out = read(row, r)) : void()), ...); },
                   Row::roles());
        return out;
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        int number = FirstRole;
        std::apply([&](const auto &...r) { (names.insert(number++, QByteArray(r.name)), ...); }, Row::roles());
        return names;
    }

    const QList<Row> &rows() const { return m_rows; }
    const Row &at(int i) const { return m_rows.at(i); }
    int size() const { return int(m_rows.size()); }

    void setRows(QList<Row> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    void append(Row row)
    {
        beginInsertRows({}, size(), size());
        m_rows.append(std::move(row));
        endInsertRows();
    }
    void removeAt(int i)
    {
        if (i < 0 || i >= size())
            return;
        beginRemoveRows({}, i, i);
        m_rows.removeAt(i);
        endRemoveRows();
    }
    // Changes row `i` in place; the views are told that its roles changed.
    void update(int i, const std::function<void(Row &)> &change)
    {
        if (i < 0 || i >= size())
            return;
        change(m_rows[i]);
        const QModelIndex at = index(i);
        emit dataChanged(at, at);
    }

private:
    template<typename R>
    static QVariant read(const Row &row, const R &r)
    {
        return QVariant::fromValue(std::invoke(r.get, row));
    }

    QList<Row> m_rows;
};
