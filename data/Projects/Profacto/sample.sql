-- A small exchange database for trying the exchange: run after Configurations/profacto/pflw.sql.
-- Two projects, the second with three positions; items of the boards kind and of functional hardware;
-- one open request of the ERP for the package to take the items. The ERP writes its texts in UTF-8 and
-- may write a position number with a decimal comma.
INSERT INTO Projects (projectno, projectname, description, deliverydate, deliveryweek, deliveryyear, customerno,
    name1, name2, street, postalcode, city, countrycode, manager, salutation, firstname, lastname) VALUES
    ('P-1001', 'Office', 'Reception desk', '2026-02-13', '7', '2026', 'C-17', 'Huber', 'Interiors', 'Hauptplatz 1',
     '8010', 'Graz', 'AT', 'Maier', 'Mr', 'Franz', 'Huber'),
    ('P-1002', 'Kitchen Berger', 'Kitchen and pantry', '20260320', '12', '2026', 'C-23', '', 'Berger', 'Ringstraße 5',
     '4020', 'Linz', 'AT', 'Maier', 'Mrs', 'Anna', 'Berger');
INSERT INTO Projectpositions (projectposcombi, projectno, positionno, quantity, description) VALUES
    ('P-10021', 'P-1002', '1', '1', 'Kitchen'),
    ('P-10022', 'P-1002', '2', '1', 'Pantry'),
    ('P-10022.5', 'P-1002', '2,5', '2', 'Wall shelves');
INSERT INTO Items (c00, c01, c03, c04, c05, c08, c13, c14, c19, c20, itemtype) VALUES
    ('PF-B19', 'Birch plywood 19', '38.5', '12', '4', '19', '1', 'm2', 'Holz AG', 'HB-19', 0),
    ('PF-H110', 'Hinge 110', '3.2', '', '', '', '1', 'Stk', 'Beschlag GmbH', 'BH-110', 1000);
INSERT INTO Messages (messid, messdate, messtime, creator, messagetype, projectno, positionno, comment, processed)
    VALUES (1, date('now'), time('now'), 1, 0, '', '', 'new items', 0);
