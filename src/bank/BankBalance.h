#pragma once

#include <QString>
#include <QtGlobal>

// What the balance screen shows, in the currency form, from the credits on hand and the loan total.
struct BankBalance
{
    QString cash;     // cash on hand; nothing below zero
    QString loans;    // the loans as a negative amount
    QString balance;  // cash less loans

    static BankBalance of(qint64 credits, qint64 loans);
};
