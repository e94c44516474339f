#!/usr/bin/env python3
"""Sets one cell of an .xlsx workbook to a number, as a user edits it in a spreadsheet, and
saves the workbook in its place; its formulas stay, without their stored values.

edit_xlsx.py WORKBOOK SHEET CELL NUMBER      (CELL as "C5")
"""

import sys

import openpyxl


def main():
    path, sheet, cell, number = sys.argv[1:5]
    book = openpyxl.load_workbook(path)
    value = float(number)
    book[sheet][cell] = int(value) if value.is_integer() else value
    book.save(path)


if __name__ == "__main__":
    main()
