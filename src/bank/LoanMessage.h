#pragma once

#include <QString>
#include <QtGlobal>

// The box that approves a loan at the teller. Amounts are in credits; the box shows them as cash.
namespace LoanMessage {

QString title();

// amount: the loan; loansBefore: the loan total before it.
QString text(qint64 amount, qint64 loansBefore);

}  // namespace LoanMessage
