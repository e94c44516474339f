#!/usr/bin/env python3
"""Prints an .xlsx workbook as JSON, as a spreadsheet program reads it back.

read_xlsx.py WORKBOOK

{"sheets": [{"name", "freeze", "widths": {"A": 12.0, ...},
             "cells": [{"row", "column", "value", "type", "formula", "cached", "bold",
                        "format"}, ...]}, ...],
 "created": "2026-12-13T00:00:00"}

Rows and columns count from 0. "type" is the Python type of the value openpyxl gives (int,
float, str, datetime); a formula's "value" is its text, "formula" true, and "cached" the value
stored with it (read with data_only=True), with "cached_type" its type.
"""

import datetime
import json
import sys

import openpyxl


def plain(value):
    if isinstance(value, (datetime.datetime, datetime.date)):
        return value.isoformat()
    return value


def font_colour(cell):
    """The font's colour as ARGB hex, or None for the default."""
    colour = cell.font.color if cell.font else None
    rgb = colour.rgb if colour is not None else None
    return rgb if isinstance(rgb, str) else None


def main():
    path = sys.argv[1]
    formulas = openpyxl.load_workbook(path, data_only=False)
    values = openpyxl.load_workbook(path, data_only=True)
    sheets = []
    for sheet in formulas.worksheets:
        cached = values[sheet.title]
        cells = []
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is None:
                    continue
                stored = cached.cell(row=cell.row, column=cell.column).value
                cells.append({
                    "row": cell.row - 1,
                    "column": cell.column - 1,
                    "value": plain(cell.value),
                    "type": type(cell.value).__name__,
                    "formula": cell.data_type == "f",
                    "cached": plain(stored),
                    "cached_type": type(stored).__name__,
                    "bold": bool(cell.font and cell.font.b),
                    "colour": font_colour(cell),
                    "format": cell.number_format,
                })
        widths = {letter: dimension.width
                  for letter, dimension in sheet.column_dimensions.items()
                  if dimension.width}
        sheets.append({
            "name": sheet.title,
            "freeze": sheet.freeze_panes,
            "widths": widths,
            "cells": cells,
        })
    created = formulas.properties.created
    json.dump({"sheets": sheets, "created": plain(created) if created else None},
              sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
