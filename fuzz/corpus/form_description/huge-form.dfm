object Form1: TForm1
  ClientWidth = 30000
  ClientHeight = 30000
end
