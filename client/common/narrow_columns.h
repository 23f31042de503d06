#pragma once

class QTableView;

// Sets a column's width as a form gives it. A header keeps no section narrower than its
// minimum section size, which follows the font (the style sheet's, once shown): the minimum
// comes down to the width first and stays there, so a tick column keeps the width it was
// given when the header lays its sections out again.
void SetColumnWidth(QTableView* view, int column, int width);
