-- The catalogue database of the sample's earlier installation: a user board, a user edge banding and
-- a shop user.
CREATE TABLE imported_tables (tablename TEXT, timestamp TEXT);
INSERT INTO imported_tables VALUES ('boards', '2011-03-01 09:00:00');
CREATE TABLE boards (id TEXT, description TEXT, thickness NUMERIC, cost NUMERIC, waste NUMERIC, markup NUMERIC,
                     unit TEXT, supplier_id TEXT, supplier TEXT, amount_per_unit NUMERIC, groupid TEXT, texture TEXT);
INSERT INTO boards VALUES ('USR-NB25', 'Walnut board 25 mm (own)', 25, 48.5, 12, 30, 'm2', 'OWN-25', 'Lind', 1, 'USR', 'Walnut');
CREATE TABLE edgebandings (id TEXT, thickness NUMERIC, cost NUMERIC, waste NUMERIC, markup NUMERIC, unit TEXT,
                           supplier_id TEXT, supplier TEXT, description TEXT, amount_per_unit NUMERIC, texture TEXT,
                           width NUMERIC);
INSERT INTO edgebandings VALUES ('USR-EB-NB', 1, 1.9, 10, 25, 'm', 'OWN-EB', 'Lind', 'Walnut edge 1 mm (own)', 1, 'Walnut', 28);
CREATE TABLE coverings (id TEXT, cost NUMERIC, waste NUMERIC, markup NUMERIC, unit TEXT, supplier_id TEXT, supplier TEXT,
                        description TEXT, amount_per_unit NUMERIC, thickness NUMERIC, texture TEXT);
CREATE TABLE finishings (id TEXT, cost NUMERIC, waste NUMERIC, markup NUMERIC, unit TEXT, supplier_id TEXT,
                         description TEXT, amount_per_unit NUMERIC, supplier TEXT, texture TEXT);
CREATE TABLE keyvaluestore (key TEXT, value TEXT);
INSERT INTO keyvaluestore VALUES ('LOCAL\user.shopuser', 'anna.lind');
