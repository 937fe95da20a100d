#pragma once

#include <QString>

// What a screen reader says of tile n (1..80) by the picture it shows: "Number 17", and after it
// ", picked", ", hit", ", drawn" or ", wild ball".
QString tileName(int n, const QString& picture);
