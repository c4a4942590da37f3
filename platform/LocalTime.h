#pragma once
// Local date and time of the device; tests fix it.
#include <QDateTime>
#include <optional>

class LocalTime {
public:
    QDateTime now() const { return m_fixed ? *m_fixed : QDateTime::currentDateTime(); }
    void setFixed(const QDateTime &t) { m_fixed = t; }
    void clearFixed() { m_fixed.reset(); }

private:
    std::optional<QDateTime> m_fixed;
};
