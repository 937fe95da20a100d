#pragma once

#include <QString>
#include <QtGlobal>

// The box that approves a loan at the teller. Amounts are in credits; the box shows them as cash.
namespace LoanMessage {

QString title();

// amount: the loan; loansBefore: the loan total before it. The three captions are the texts
// prepared at start-up (LoanBeginText, LoanAddText, LoanNewText).
QString text(qint64 amount, qint64 loansBefore, const QString& beginText, const QString& addText,
             const QString& newText);

} // namespace LoanMessage
