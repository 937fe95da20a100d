#include "KeyFilters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace {

enum class Rule { enterToNext, digitsOnly };

class KeyFilter final : public QObject
{
public:
    KeyFilter(QLineEdit* box, QWidget* target, Rule rule)
        : QObject(box)
        , m_target(target)
        , m_rule(rule)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (m_target)
                m_target->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (m_rule == Rule::enterToNext)
            return false;
        if (key->key() == Qt::Key_Backspace)
            return false;
        const QString text = key->text();
        // Editing keys that type nothing (arrows, Delete, Home, ...) are no characters: they pass.
        if (text.isEmpty() || !text.at(0).isPrint())
            return false;
        if (text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9'))
            return false;
        QApplication::beep();
        return true;
    }

private:
    QPointer<QWidget> m_target;
    Rule m_rule;
};

// Takes only the digits 0..9: what a paste or a drop brings is refused whole otherwise.
class DigitsValidator final : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        for (const QChar c : std::as_const(input)) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return Invalid;
        }
        return Acceptable;
    }
};

}  // namespace

namespace KeyFilters {

void enterToNext(QLineEdit* box, QWidget* target) { new KeyFilter(box, target, Rule::enterToNext); }

void digitsOnly(QLineEdit* box, QWidget* target)
{
    new KeyFilter(box, target, Rule::digitsOnly);
    // A paste or a drop brings no keys to filter: the box takes only digits from them too.
    box->setValidator(new DigitsValidator(box));
}

}  // namespace KeyFilters
