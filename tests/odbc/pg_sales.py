#!/usr/bin/env python3
"""The sample sales database for PostgreSQL, as SQL on standard output.

The rows come from examples/data/ventas.sql itself: its statements run on an in-memory
SQLite database and every row of its tables is copied, so both engines hold the same
data. Fecha becomes a real date column and the amounts exact decimals; the monthly view
ResumenMensual is written again in PostgreSQL's dialect with the same columns.
"""
import sqlite3
import sys

TABLES = {
    "Sucursales": ("Codigo text PRIMARY KEY, Nombre text NOT NULL", "Codigo, Nombre"),
    "Lineas": ("Codigo text PRIMARY KEY, Nombre text NOT NULL, Precio numeric(14,2) NOT NULL",
               "Codigo, Nombre, Precio"),
    "Ventas": ("Id integer PRIMARY KEY, Fecha date NOT NULL, Sucursal text NOT NULL REFERENCES Sucursales, "
               "Linea text NOT NULL REFERENCES Lineas, Cantidad integer NOT NULL, Valor numeric(14,2) NOT NULL",
               "Id, Fecha, Sucursal, Linea, Cantidad, Valor"),
}

MONTHS = ["SENE", "SFEB", "SMAR", "SABR", "SMAY", "SJUN", "SJUL", "SAGO", "SSEP", "SOCT", "SNOV", "SDIC"]


def copy_field(value):
    if value is None:
        return "\\N"
    if isinstance(value, float):
        return f"{value:.2f}"  # the amounts are rounded to cents in ventas.sql
    text = str(value)
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r")


def main(sql_file):
    db = sqlite3.connect(":memory:")
    with open(sql_file, encoding="utf-8-sig") as f:
        db.executescript(f.read())
    out = sys.stdout
    out.write("SET client_encoding = 'UTF8';\nBEGIN;\n")
    for table, (columns, names) in TABLES.items():
        out.write(f"CREATE TABLE {table} ({columns});\n")
        out.write(f"COPY {table} ({names}) FROM stdin;\n")
        for row in db.execute(f"SELECT {names} FROM {table} ORDER BY 1"):
            out.write("\t".join(copy_field(v) for v in row) + "\n")
        out.write("\\.\n")
    out.write("CREATE INDEX VentasPorFecha ON Ventas (Fecha);\n")
    months = ",\n       ".join(
        f"round(COALESCE(SUM(CASE WHEN EXTRACT(MONTH FROM v.Fecha) = {m} THEN v.Valor END), 0), 2) AS {name}"
        for m, name in enumerate(MONTHS, start=1))
    out.write(f"""CREATE VIEW ResumenMensual AS
SELECT s.Nombre AS Sucursal,
       CAST(EXTRACT(YEAR FROM v.Fecha) AS integer) AS Anno,
       {months},
       0.0 AS SCIE
FROM Ventas v JOIN Sucursales s ON s.Codigo = v.Sucursal
GROUP BY s.Nombre, CAST(EXTRACT(YEAR FROM v.Fecha) AS integer)
ORDER BY Anno, s.Nombre;
COMMIT;
ANALYZE;
""")


if __name__ == "__main__":
    main(sys.argv[1])
