#!/usr/bin/python3
"""Prints a workbook as JSON, as a spreadsheet program reads it: per cell
its value, type, number format, boldness and solid fill colour (RRGGBB, or
null); the first sheet's title; the frozen panes; the column widths; the
number of sheets and their titles. The first sheet, or the one titled SHEET.

    read_xlsx.py WORKBOOK [SHEET]
"""
import json
import sys

import openpyxl
from openpyxl.utils.escape import unescape


def fill(cell):
    if cell.fill.fill_type != "solid":
        return None
    return cell.fill.fgColor.rgb[-6:]


workbook = openpyxl.load_workbook(sys.argv[1])
sheet = workbook[sys.argv[2]] if len(sys.argv) > 2 else workbook.worksheets[0]
rows = []
for row in sheet.iter_rows():
    # Text stores control characters as _xHHHH_, which spreadsheets decode
    # and this version of openpyxl leaves as it is.
    rows.append([{"value": unescape(cell.value) if cell.data_type == "s" else cell.value, "type": cell.data_type, "format": cell.number_format,
                  "bold": bool(cell.font.b), "fill": fill(cell)} for cell in row])
widths = {letter: dimension.width for letter, dimension in sheet.column_dimensions.items()}
json.dump({"sheets": len(workbook.worksheets), "sheetTitles": workbook.sheetnames, "title": sheet.title, "freeze": sheet.freeze_panes, "rows": rows,
           "widths": widths}, sys.stdout, ensure_ascii=False)
