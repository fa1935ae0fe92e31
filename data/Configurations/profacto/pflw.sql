-- Exchange tables shared with the ERP. Runs on every first use of the catalogue connection: every
-- statement leaves an existing table and its rows as they are.
CREATE TABLE IF NOT EXISTS Messages (messid INTEGER, messdate TEXT, messtime TEXT, creator INTEGER,
    messagetype INTEGER, projectno TEXT, positionno TEXT, comment TEXT, processed INTEGER);
-- Item rows are read by column position: c00 to c20, then the item type.
CREATE TABLE IF NOT EXISTS Items (c00 TEXT, c01 TEXT, c02 TEXT, c03 TEXT, c04 TEXT, c05 TEXT, c06 TEXT, c07 TEXT, c08 TEXT, c09 TEXT, c10 TEXT, c11 TEXT, c12 TEXT, c13 TEXT, c14 TEXT, c15 TEXT, c16 TEXT, c17 TEXT, c18 TEXT, c19 TEXT, c20 TEXT,
    itemtype INTEGER);
CREATE TABLE IF NOT EXISTS Projects (projectno TEXT, projectname TEXT, description TEXT, deliverydate TEXT,
    deliveryweek TEXT, deliveryyear TEXT, customerno TEXT, name1 TEXT, name2 TEXT, street TEXT, postalcode TEXT,
    city TEXT, countrycode TEXT, manager TEXT, salutation TEXT, firstname TEXT, lastname TEXT);
CREATE TABLE IF NOT EXISTS Projectpositions (projectposcombi TEXT, projectno TEXT, positionno TEXT,
    quantity TEXT, description TEXT);
CREATE TABLE IF NOT EXISTS Parts (projectno TEXT, positionno TEXT, partno TEXT, unituid TEXT, quantity INTEGER,
    length REAL, width REAL, thickness REAL, itemno TEXT, uom TEXT, caduuid TEXT, laminate1front TEXT,
    laminate1back TEXT, edge1 TEXT, edge2 TEXT, edge3 TEXT, edge4 TEXT, edge1thck TEXT, edge2thck TEXT,
    edge3thck TEXT, edge4thck TEXT, edge1width REAL, edge2width REAL, edge3width REAL, edge4width REAL,
    description TEXT);
CREATE TABLE IF NOT EXISTS Objects (unituid TEXT, projectno TEXT, positionno TEXT, quantity REAL, itemno TEXT,
    description TEXT, length REAL, width REAL, thickness REAL, purchasepriceunit REAL);
CREATE TABLE IF NOT EXISTS Coverings (projectno TEXT, positionno TEXT, partid TEXT, unituid TEXT, elementno TEXT,
    itemno TEXT, front TEXT, back TEXT, edge1 TEXT, edge2 TEXT, edge3 TEXT, edge4 TEXT);
CREATE INDEX IF NOT EXISTS messages_type ON Messages (messagetype, processed);
CREATE INDEX IF NOT EXISTS projectpositions_project ON Projectpositions (projectno, positionno);
CREATE INDEX IF NOT EXISTS parts_unit ON Parts (unituid);
CREATE INDEX IF NOT EXISTS objects_unit ON Objects (unituid);
CREATE INDEX IF NOT EXISTS coverings_unit ON Coverings (unituid);
